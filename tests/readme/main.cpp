// The examples are only compiled and linked, never run: each needs the program around it
// that its page's text describes (and a whole program would wait in its event loop).
int main() { return 0; }
