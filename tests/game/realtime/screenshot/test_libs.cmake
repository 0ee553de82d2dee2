# The screenshot test draws through the rtview tool's scene code.
set(DW_TEST_EXTRA_LIBS dw_rtview_scene)
