# The tests run the tovsave program itself.
add_dependencies(${name} tovsave)
