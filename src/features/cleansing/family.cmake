rp_family(cleansing DEPENDS masks eyes acne face_masks hair)
