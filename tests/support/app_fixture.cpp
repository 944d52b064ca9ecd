#include "support/app_fixture.h"

#include "app/mdiform1.h"
#include "app/startup.h"
#include "app/variables.h"
#include "platform/platform.h"
#include "support/test_env.h"

namespace rarizarez::test {

void shutDown() {
    if (isRunning() && Forms::isLoaded<MDIForm1Form>())
        Forms::unload<MDIForm1Form>(vbFormCode);
    resetProgram();
    resetVariables();
    SettingsStore::reload();
}

void startFirstRun() {
    shutDown();
    env().wipe();
    startUp();
}

void startAgain() {
    shutDown();
    startUp();
}

} // namespace rarizarez::test
