// Lumora: a trainer and examiner for navigation lights and day shapes.
#include "qt/Application.h"

int main(int argc, char* argv[]) {
    return lumora::RunApplication(argc, argv);
}
