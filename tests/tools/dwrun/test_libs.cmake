# The play policies of single-scene runs.
set(DW_TEST_EXTRA_LIBS dw_dwrun_policies)
