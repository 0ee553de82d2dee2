# The data-set test reads the set the build made (or the one DW_SAMPLE_DATA_DIR points at) and runs the
# builder on small manifests of its own.
target_compile_definitions(${name} PRIVATE DW_SAMPLE_DATA="${DW_SAMPLE_DATA_OUT}")
if(TARGET sample-data)
    add_dependencies(${name} sample-data)
endif()
add_dependencies(${name} sampledata)
