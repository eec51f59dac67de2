/*
 * Hands all arguments to run_app, which does not return.
 */
#include "main/run_app.h"

int main(int argc, char** argv) { tolvan::run_app({argv, argv + argc}); }
