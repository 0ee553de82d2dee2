# The start tiles of the placed objects are checked on the maps of the sample data set.
target_compile_definitions(${name} PRIVATE DW_SAMPLE_DATA="${DW_SAMPLE_DATA_OUT}")
if(TARGET sample-data)
    add_dependencies(${name} sample-data)
endif()
