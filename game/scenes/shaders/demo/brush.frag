#version 300 es
precision mediump float;

// A round crayon stamp with a soft rim, in "_Color".
uniform vec4 _Color;

in vec2 v_UV;

out vec4 fragColor;

void main() {
    float radius = length(v_UV * 2.0 - 1.0);
    float coverage = 1.0 - smoothstep(0.75, 1.0, radius);
    fragColor = vec4(_Color.rgb, _Color.a * coverage);
}
