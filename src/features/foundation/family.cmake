rp_family(foundation DEPENDS masks eyes)
