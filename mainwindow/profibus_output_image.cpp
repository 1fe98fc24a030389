// The PROFIBUS output image: built from the set-value record that the edition's
// loadProfibusSetValues fills (the tester's widgets in the full window, the Profibus page in
// the customer window), kept with its text form; the send operations hand it to the link.
#include "mainwindow/zol_terminal_qt.h"

#include "link/profibusimagecodec.h"

void Zol_Terminal_QT::ParseProfibusInputString()
{
    loadProfibusSetValues();
    profibusOutputFrame = ProfibusImageCodec::buildOutputImage(profibusSetValues);
    profibusOutputText = ProfibusImageCodec::imageText(profibusOutputFrame);
    updateProfibusInputText();
}
