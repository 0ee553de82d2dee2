# The screenshot test draws through the rtview tool's scene code.
if(NOT TARGET dw_rtview_scene)
    add_library(dw_rtview_scene STATIC ${CMAKE_SOURCE_DIR}/tools/rtview/RtViewScene.cpp)
    target_link_libraries(dw_rtview_scene PUBLIC dw_toolslib dw_game dw_engine dw_platform)
    target_include_directories(dw_rtview_scene PUBLIC ${CMAKE_SOURCE_DIR})
endif()
set(DW_TEST_EXTRA_LIBS dw_rtview_scene)
