rp_family(eyes)
