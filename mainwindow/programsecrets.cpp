/*
 * Builds the program's secret command from one name: the Morvel write guard's register.
 */
#include "mainwindow/programsecrets.h"

#include "devicetabs/morvelsecrets.h"

SecretCommand programSecrets()
{
    return SecretCommand({MorvelSecrets::writeGuard().registerName});
}
