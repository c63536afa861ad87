/*
 * Supplies the verb group's commands; this table is empty, adding none.
 */
#include "app/cli/Command.h"

namespace kelvara::cli {

CommandTable verbCommands() { return {}; }

} // namespace kelvara::cli
