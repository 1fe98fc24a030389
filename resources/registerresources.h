#pragma once

// Makes the images and other resources compiled into the program reachable under ":/".
void registerResources();
