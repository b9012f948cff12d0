rp_family(wound_care DEPENDS masks eyes)
