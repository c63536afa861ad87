/*
 * Supplies the declension group's commands, an empty table for now.
 */
#include "app/cli/Command.h"

namespace kelvara::cli {

CommandTable declensionCommands() { return {}; }

} // namespace kelvara::cli
