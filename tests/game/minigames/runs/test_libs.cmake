# The single-scene runs play the games with dwrun's policies and write their pictures as PNG.
set(DW_TEST_EXTRA_LIBS dw_dwrun_policies dw_toolslib)
