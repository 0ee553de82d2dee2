# The program tests run the built update program; the display test watches an X display of its own.
add_dependencies(${name} duskwillows-updater)
find_package(X11 REQUIRED)
list(APPEND DW_TEST_EXTRA_LIBS X11::X11)
# Xlib's short macros (None, Status ...) stay out of the batch the other sources compile in.
set_source_files_properties(${d}/ScriptedRunOnDisplayTest.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
