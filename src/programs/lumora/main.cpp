// Lumora: a trainer and examiner for navigation lights and day shapes.
#include "window/Application.h"

int main(int argc, char* argv[]) {
    return lumora::RunApplication(argc, argv);
}
