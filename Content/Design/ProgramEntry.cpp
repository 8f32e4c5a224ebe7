// The program has no code of its own: Launch provides the entry point and runs the registered start-up.
