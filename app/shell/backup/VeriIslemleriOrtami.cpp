/*
 * Provides the one shared instance, created on first use with nothing bound.
 */
#include "shell/backup/VeriIslemleriOrtami.h"

VeriIslemleriOrtami& VeriIslemleriOrtami::inst()
{
    static VeriIslemleriOrtami ortam;
    return ortam;
}
