# The tool tests run the built compiler.
add_dependencies(${name} tovscrc)
