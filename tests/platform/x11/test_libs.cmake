# The X error tests open X connections of their own beside the video library's.
find_package(X11 REQUIRED)
list(APPEND DW_TEST_EXTRA_LIBS X11::X11)
