# The program tests run the built update program.
add_dependencies(${name} duskwillows-updater)
