rp_family(accessories DEPENDS eyes)
