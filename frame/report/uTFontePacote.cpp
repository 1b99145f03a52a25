/*
 * Lists the packet's field names in the packet's own order.
 */
#include "frame/report/uTFontePacote.h"

QStringList TFontePacote::Campos() const
{
    QStringList campos;
    for (const TFieldDef& f : FPacote.Fields())
        campos << f.Name;
    return campos;
}
