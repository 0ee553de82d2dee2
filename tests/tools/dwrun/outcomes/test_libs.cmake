# The autoplayer's minigame policies.
set(DW_TEST_EXTRA_LIBS dw_dwrun_policies)
