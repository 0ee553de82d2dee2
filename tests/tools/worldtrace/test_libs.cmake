# The tests run the worldtrace program itself.
add_dependencies(${name} worldtrace)
