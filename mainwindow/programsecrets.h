#pragma once
// The commands of this program that carry a token or confirmation word: the device's own
// (SecretCommand) and the Morvel write guard, whose register is a setting.
#include "mainwindow/secretcommand.h"

SecretCommand programSecrets();
