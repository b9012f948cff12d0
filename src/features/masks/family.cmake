rp_family(masks)
