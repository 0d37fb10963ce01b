/*
 * The hook ignores its window and does nothing.
 */
#include "reviewmode.h"

#include <QtGlobal>

void reviewModeHook(QWidget *window)
{
    Q_UNUSED(window);
}
