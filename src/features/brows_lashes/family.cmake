rp_family(brows_lashes DEPENDS masks eyes)
