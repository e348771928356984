/*
 * Keeps one shared hook object, built on the first call.
 */
#include "Dialogos.h"

TGanchosDialogo& GanchosDialogo()
{
    static TGanchosDialogo ganchos;
    return ganchos;
}
