// The test programs' common library: it holds nothing but the precompiled
// <QtTest> that every test program reads (tests/CMakeLists.txt).
