rp_family(shaving DEPENDS masks eyes brows_lashes)
