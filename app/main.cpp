#include "host/Log.h"

int main()
{
    host::Log::Info("trevallo starting");
    return 0;
}
