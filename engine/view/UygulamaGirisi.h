#pragma once

// The compiled application's entry point, which the engine looks up in
// "data/app.so" and calls once the engine's view and its navigator exist:
//
//   extern "C" int virelsaAppMain(void);
//
// It takes no arguments (the command line is in Motor::aktif()->proje()),
// builds the application's first screen on Gezgin::aktif() and answers 0;
// any other answer means the application could not start, and the engine
// is not created.
#define VIRELSA_UYGULAMA_GIRIS_SEMBOLU "virelsaAppMain"

extern "C" {
using UygulamaGirisFonksiyonu = int (*)();
}
