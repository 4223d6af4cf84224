#include "zustand.h"
