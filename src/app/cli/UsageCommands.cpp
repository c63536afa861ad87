/*
 * Supplies the usage group's commands; this table is empty, adding none.
 */
#include "app/cli/Command.h"

namespace kelvara::cli {

CommandTable usageCommands() { return {}; }

} // namespace kelvara::cli
