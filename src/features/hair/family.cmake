rp_family(hair DEPENDS acne eyes accessories)
