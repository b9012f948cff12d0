rp_family(face_makeup DEPENDS masks eyes)
