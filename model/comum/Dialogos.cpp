/*
 * Keeps one hook set, built empty on first use and handed out by reference.
 */
#include "model/comum/Dialogos.h"

TGanchosDialogo& GanchosDialogo()
{
    static TGanchosDialogo ganchos;
    return ganchos;
}
