// The commands in the order the help lists them, one line each: LADDERWISE_COMMAND(k<Name>) for the Command k<Name>
// that a file of commands/ defines. Read twice by command_table.cpp, once to declare them, once to list them.
// No include guard, on purpose.
LADDERWISE_COMMAND(kList)
LADDERWISE_COMMAND(kRegister)
LADDERWISE_COMMAND(kOrder)
LADDERWISE_COMMAND(kBalance)
LADDERWISE_COMMAND(kSimulate)
LADDERWISE_COMMAND(kCheck)
LADDERWISE_COMMAND(kRepair)
#ifdef LADDERWISE_WITH_BACKUPS
LADDERWISE_COMMAND(kBackup)
LADDERWISE_COMMAND(kRestore)
#endif
LADDERWISE_COMMAND(kExport)
LADDERWISE_COMMAND(kImport)
LADDERWISE_COMMAND(kSend)
