rp_family(acne DEPENDS masks eyes)
