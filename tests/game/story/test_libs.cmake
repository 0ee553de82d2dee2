# The smoke test of the story rules plays every script number on a new game of the sample data set.
target_compile_definitions(${name} PRIVATE DW_SAMPLE_DATA="${DW_SAMPLE_DATA_OUT}")
if(TARGET sample-data)
    add_dependencies(${name} sample-data)
endif()
# Its blocks of script numbers take a minute and more in one process: four shards share them out.
set(DW_TEST_SHARDS 4)
