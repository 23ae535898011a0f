// The compiled application's one exported entry point, called by the engine.
// Placeholder until the engine's view controller and the start-up land.
extern "C" __attribute__((visibility("default"))) int virelsaAppMain()
{
    return 0;
}
