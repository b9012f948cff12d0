rp_family(eye_shadow DEPENDS masks eyes)
