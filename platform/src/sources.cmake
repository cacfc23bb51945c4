# Included from platform/CMakeLists.txt: the layer's client-side library.
target_sources(quorl_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AbilityChecks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AIModule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BuildLocation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CommandChecks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Event.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Filters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Forceset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Game.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameDrawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameWrapper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OrderChecks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Playerset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Position.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PositionUnit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProductionChecks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Region.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Unit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Unitset.cpp
)
# Headers for game implementations (the engine): command checks computed
# from unit state, as the client library does. Modules never see them, since
# the genuine library has no such headers.
target_include_directories(quorl_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/include)
add_library(quorl_platform_impl INTERFACE)
target_include_directories(quorl_platform_impl INTERFACE ${CMAKE_CURRENT_LIST_DIR}/include)
target_link_libraries(quorl_platform_impl INTERFACE quorl_platform)
