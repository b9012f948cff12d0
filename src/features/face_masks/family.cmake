rp_family(face_masks DEPENDS masks eyes)
