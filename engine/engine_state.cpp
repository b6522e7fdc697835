#include "engine/engine_state.h"

EngineState g_engineState;

FillContext& CurrentFill() {
    // Made on a thread's first use and freed when the thread ends; large, so not on the stack.
    thread_local std::unique_ptr<FillContext> context = std::make_unique<FillContext>();
    return *context;
}
