# The autoplayer and the play policies it drives.
set(DW_TEST_EXTRA_LIBS dw_dwrun_policies)
