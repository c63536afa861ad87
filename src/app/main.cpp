/*
 * Program entry: builds the application from the arguments and returns runKelvara's exit code.
 */
#include "app/KelvaraApplication.h"

int main(int argc, char* argv[]) {
    kelvara::KelvaraApplication app(argc, argv);
    return kelvara::runKelvara(app);
}
